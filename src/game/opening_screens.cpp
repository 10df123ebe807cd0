// Opening screens: welcome, instructions, the colour scheme and the music choice.
#include "game/game.h"

void showWelcome(Game&) {}
void anyKeyPrompt(Game&) {}
void chooseColorScheme(Game&) {}
void chooseMusic(Game& game) { game.state.musicChoice = "N"; }
