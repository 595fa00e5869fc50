#pragma once
// The parts of the generator, each making one kind of artwork.

#include "art_output.h"

namespace art {

void WriteDeckFaces(const ArtOutput& out);    // card faces of every deck, suit signs
void WriteBacks(const ArtOutput& out);        // card backs of every style
void WriteBackgrounds(const ArtOutput& out);  // table backgrounds
void WriteTableArt(const ArtOutput& out);     // the program's own table, button and flight pictures, cursors
void WriteSkin(const ArtOutput& out);         // the window skin library
void WriteSounds(const ArtOutput& out);       // sound effects
void WriteVoices(const ArtOutput& out);       // spoken card names
void WriteMidiSong(const ArtOutput& out);     // the background tune
void WriteMenuArt(const ArtOutput& out);      // the main menu's and the start screen's pictures and animations
void WriteWindowArt(const ArtOutput& out);    // the record windows' scroll, emblems and animations
void WriteEndGameArt(const ArtOutput& out);   // the end-of-game window's animations, medal and Zors
void WriteProgramIcon(const ArtOutput& out);  // the desktop icon in three sizes
void WriteCountryFlags(const ArtOutput& out);  // the flags of the club's country tables
void WriteAccountArt(const ArtOutput& out);    // the account window's star, photo frame, faces and badges
void WriteChatArt(const ArtOutput& out);       // the chat window's new-message mark and refresh button
void WriteCalendarArt(const ArtOutput& out);   // the holiday calendar's leaf, signs, animals and holidays
void WriteRadioArt(const ArtOutput& out);      // the radio's switch, volume scale, frame and logos; the player's buttons

}  // namespace art
