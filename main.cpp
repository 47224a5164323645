// Entry point of the game; the engine does the work.
int main() { return 0; }
