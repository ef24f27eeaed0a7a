// The corbel program as the host starts it:
//   kald_127 Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
#include "kaldo_ec2/konsole/frame_127.h"

int main(int argc, char **argv) { return Run_Corbel_Program(argc, argv); }
