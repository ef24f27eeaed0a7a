// Shared test helpers: a temporary folder that removes itself, file
// read/write in raw bytes, and a fixture that starts from a clean host.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kvo::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string Read_File(const std::string &path);
void Write_File(const std::string &path, const std::string &bytes);
bool File_Exists(const std::string &path);
// A scratch stream that a test writes and reads back: its whole contents
// (the stream rewound for reading), and a fresh stream holding the bytes in
// place of the old one, which is closed.
std::string Stream_Contents(std::FILE *file);
std::FILE *Replace_Stream(std::FILE *file, const std::string &bytes);
// The repository root (for data/ and examples/).
std::string Source_Dir();

// Resets the host stand-in and fails the test on an unscripted question.
class HostTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace kvo::test
