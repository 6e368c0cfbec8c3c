// The error a failing operation carries to its caller's error exit: a number and a German
// description, shown as "Fehler <number> - <description>".
#pragma once

#include <stdexcept>
#include <string>

namespace velorin::store {

class Error : public std::runtime_error {
  public:
    Error(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }
    std::string description() const { return what(); }

  private:
    int number_;
};

// Error numbers of the run-time errors the store raises.
enum ErrorNumber : int {
    kOverflow = 6,
    kBadRecordLength = 59,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadRecordNumber = 63,
    kBadFileName = 52,
    kFileNotFound = 53,
    kDeviceIo = 57,
    kPermissionDenied = 70,
    kPathFileAccess = 75,
    kPathNotFound = 76,
    kDamagedFile = 321,
    kPrinterError = 482,
};

// The error for a failed system call with the given errno.
Error systemError(int errnoValue, const std::string& path);

// The error for a random-access file whose stored data cannot be right.
Error damagedFile(const std::string& path);

// The error for a symbolic link standing where the program writes a file of its own: it never
// writes through one, whatever it leads to.
Error linkInPlace(const std::string& path);

} // namespace velorin::store
