/*
 * Backs the test helpers with plain POSIX and std::filesystem calls: TempDir makes a unique folder
 * with mkdtemp, writes and reads its files byte for byte, makes FIFOs in it and removes it with
 * all its content when destroyed. createDatabase makes an empty data and index file pair, and
 * HangGuard arms the process alarm for the span of its life.
 */
#include "support/fakes.hpp"

#include "store/database.hpp"
#include "store/random_access_file.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::test {

// Either file already existing leaves both untouched, so existing records are never overwritten;
// each RandomAccessFile is made in Create mode with its kind's record length and destroyed at the
// end of its statement.
void createDatabase(const std::string& data, const std::string& index) {
    if (std::filesystem::exists(data) || std::filesystem::exists(index)) return;
    store::RandomAccessFile(data, store::SATZ_LAENGE, store::RandomAccessFile::Mode::Create);
    store::RandomAccessFile(index, store::INDEX_SATZ_LAENGE, store::RandomAccessFile::Mode::Create);
}

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, hence the writable copy; "/tmp/velorin-test-a1B2c3"
    // becomes path_ "/tmp/velorin-test-a1B2c3/".
    std::string templ = (std::filesystem::temp_directory_path() / "velorin-test-XXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ + "/";
}

std::string ordnerName(const TempDir& dir) {
    return std::filesystem::path(ohneSchraegstrich(dir.path())).filename().string();
}

std::string ohneSchraegstrich(std::string path) {
    // Size above 1 keeps a lone "/" as it is; "/tmp/x//" becomes "/tmp/x".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing; a removal that fails stays
    // silent.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    // trunc replaces whatever the file held before.
    std::ofstream out(path_ + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void TempDir::fifo(const std::string& name) const {
    if (::mkfifo((path_ + name).c_str(), 0666) != 0) throw std::runtime_error("mkfifo failed");
}

// When the seconds run out, SIGALRM's default action ends the process; the process has a single
// alarm, so a later guard replaces an earlier one's timer.
HangGuard::HangGuard(unsigned seconds) {
    ::alarm(seconds);
}

HangGuard::~HangGuard() {
    ::alarm(0);
}

} // namespace velorin::test
