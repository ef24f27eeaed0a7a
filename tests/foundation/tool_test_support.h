// Fake host tools for the tests: small shell scripts written into a
// temporary EXEC folder, each doing what the real tool leaves behind (its
// result file in TEMP) and noting its arguments, one a line.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/support.h"

namespace kvo::tooltest {

class ToolFolders {
  public:
    ToolFolders() {
        exec_ = root_.path() + "/exec";
        temp_ = root_.path() + "/temp";
        ::mkdir(exec_.c_str(), 0755);
        ::mkdir(temp_.c_str(), 0755);
        ::setenv("EXEC", exec_.c_str(), 1);
        ::setenv("TEMP", temp_.c_str(), 1);
    }
    ~ToolFolders() {
        ::unsetenv("EXEC");
        ::unsetenv("TEMP");
    }
    const std::string &exec() const { return exec_; }
    const std::string &temp() const { return temp_; }
    std::string root() const { return root_.path(); }
    // A tool that notes its arguments in <name>.args beside TEMP's files and
    // then runs the body (sh).
    void Write_Tool(const std::string &name, const std::string &body) const {
        const std::string path = exec_ + "/" + name;
        kvo::test::Write_File(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/" +
                                        name + ".args\"\n" + body + "\n");
        ::chmod(path.c_str(), 0755);
    }
    // A tool that writes the bytes (given here) into TEMP/<result>.
    void Write_Result_Tool(const std::string &name, const std::string &result,
                           const std::string &bytes) const {
        const std::string source = root_.path() + "/" + name + ".out";
        kvo::test::Write_File(source, bytes);
        Write_Tool(name, "cp '" + source + "' \"$TEMP/" + result + "\"");
    }
    std::string Arguments(const std::string &name) const {
        return kvo::test::Read_File(temp_ + "/" + name + ".args");
    }

  private:
    kvo::test::TempDir root_;
    std::string exec_, temp_;
};

} // namespace kvo::tooltest
