// Placeholder until the script host lands.
int main() { return 0; }
