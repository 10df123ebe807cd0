// Placeholder until the script host lands.
