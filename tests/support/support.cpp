/*
 * Gives tests a scratch folder, byte-exact access to whole files and streams, and a host reset on
 * both sides of a test. Between the two resets, a script failure reported by the host becomes a
 * test failure. Stream helpers leave the stream at its start, ready for the next read.
 */
#include "support/support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/testing.h"

namespace kvo::test {

TempDir::TempDir() {
    // An empty TMPDIR counts as unset.
    const char *base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/kvo-test-XXXXXX";
    char *made = mkdtemp(tmpl.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    path_ = made;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string Stream_Contents(std::FILE *file) {
    std::fflush(file);
    std::rewind(file);
    std::string bytes;
    // An int keeps the byte 0xFF apart from EOF.
    int c;
    while ((c = std::fgetc(file)) != EOF)
        bytes.push_back(static_cast<char>(c));
    std::rewind(file);
    return bytes;
}

std::FILE *Replace_Stream(std::FILE *file, const std::string &bytes) {
    if (file) std::fclose(file);
    std::FILE *fresh = std::tmpfile();
    if (fresh) {
        std::fwrite(bytes.data(), 1, bytes.size(), fresh);
        std::rewind(fresh);
    }
    return fresh;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string Read_File(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write_File(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool File_Exists(const std::string &path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::string Source_Dir() {
    const char *s = std::getenv("KVO_SOURCE_DIR");
    return s ? s : ".";
}

void HostTest::SetUp() {
    kvo::host::Reset_Host();
    kvo::host::Set_Message_Echo(false);
    kvo::host::Set_Script_Failure_Handler([](const std::string &what) { ADD_FAILURE() << what; });
}

void HostTest::TearDown() {
    kvo::host::Set_Script_Failure_Handler(nullptr);
    kvo::host::Reset_Host();
}

} // namespace kvo::test
