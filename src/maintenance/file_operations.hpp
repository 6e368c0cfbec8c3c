// The file operations through which whole database files are replaced: creating, writing,
// flushing and closing new files, flushing a folder, renaming without replacing and removing.
// They go through one interface, so that tests can make any of them fail or end the process.
#pragma once

#include "store/error.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace velorin::maintenance {

// A rename or new file onto a name that is taken: nothing was renamed or made. Its
// description is the notice shown for it (style 48), with no error number in front:
// "Die Datei <name> ist bereits vorhanden und wird nicht ersetzt".
class NameTaken : public store::Error {
  public:
    explicit NameTaken(const std::string& name);
};

class FileOperations {
  public:
    virtual ~FileOperations() = default;
    // A new file, which must not exist yet, open for writing; its descriptor. mode: the
    // permission bits it gets, 0 for those of a new file of the process.
    virtual int create(const std::string& path, unsigned mode) = 0;
    // An existing file open for appending.
    virtual int append(const std::string& path) = 0;
    virtual void write(int fd, std::string_view bytes, const std::string& path) = 0;
    // Makes what was written to the file durable.
    virtual void flush(int fd, const std::string& path) = 0;
    virtual void close(int fd, const std::string& path) = 0;
    // Makes the names of a folder durable (after creating, renaming or removing in it).
    virtual void flushFolder(const std::string& folder) = 0;
    // Renames from to to, which must not exist: NameTaken when it does.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // Renames from to to in one step, replacing the file under to.
    virtual void replace(const std::string& from, const std::string& to) = 0;
    // A second name for the file at from; NameTaken when to exists.
    virtual void link(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
    // Bytes free for the user on the drive of the folder; -1 when it cannot be told.
    virtual double freeSpace(const std::string& folder) = 0;
};

// The operations of the system. A rename that does not replace uses renameat2; where the file
// system cannot do that, it links the new name and then removes the old one.
class PosixFileOperations : public FileOperations {
  public:
    // linkOnly: always link and remove, as on a file system without renameat2.
    explicit PosixFileOperations(bool linkOnly = false) : linkOnly_(linkOnly) {}

    int create(const std::string& path, unsigned mode) override;
    int append(const std::string& path) override;
    void write(int fd, std::string_view bytes, const std::string& path) override;
    void flush(int fd, const std::string& path) override;
    void close(int fd, const std::string& path) override;
    void flushFolder(const std::string& folder) override;
    void rename(const std::string& from, const std::string& to) override;
    void replace(const std::string& from, const std::string& to) override;
    void link(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    double freeSpace(const std::string& folder) override;

  private:
    bool linkOnly_;
};

// The system's operations, for the program.
FileOperations& systemDateien();

} // namespace velorin::maintenance
