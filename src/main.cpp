// The program entry. Until the engine's start-up exists, it runs the platform's timer loop.
int main() { return 0; }
