#pragma once
// Sound effects: WAV data from the program's resources (":/wav/name", the
// name in lower case), played from memory. On a machine without a sound
// device, sounds fail quietly and nothing waits.

#include <QByteArray>
#include <QString>

namespace mt {

// Plays the sound resource `name` when `enabled` (the sound option). With
// `synchronous` the call returns when the sound has finished; the window
// keeps painting meanwhile but takes no input. False when nothing played.
bool PlaySoundResource(const QString& name, bool synchronous, bool enabled);

// Plays WAV data; the same rules.
bool PlayWav(const QByteArray& wav, bool synchronous);

}  // namespace mt
