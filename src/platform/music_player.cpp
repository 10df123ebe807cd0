// Placeholder until the music player lands.
#include "platform/music_player.h"

MusicPlayer::MusicPlayer(SpeakerHost& speaker) : speaker_(speaker) {}
void MusicPlayer::playMusic(std::string_view) {}
void MusicPlayer::playTune(std::string_view text, std::string_view music_choice) {
  if (music_choice == "Y") playMusic(text);
}
void MusicPlayer::stop() { speaker_.silence(); unfinished_.clear(); }
