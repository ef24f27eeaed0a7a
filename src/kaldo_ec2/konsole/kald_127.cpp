// The corbel program as the host starts it:
//   kald_127 Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    return 0;
}
