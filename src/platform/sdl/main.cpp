// Placeholder until the window host lands.
int main() { return 0; }
