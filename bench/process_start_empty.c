/* The empty process the program's start is measured against. */
int main(void) { return 0; }
