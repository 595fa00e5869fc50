#pragma once
// The program's own pictures taken away for the life of a scope, as when a
// build lacks them, and put back at its end.

#include <QtGlobal>

inline void RemoveBuiltinArt() { Q_CLEANUP_RESOURCE(builtin_art); }
inline void RestoreBuiltinArt() { Q_INIT_RESOURCE(builtin_art); }

namespace mt::test {

class WithoutProgramPictures {
 public:
  WithoutProgramPictures() { RemoveBuiltinArt(); }
  ~WithoutProgramPictures() { RestoreBuiltinArt(); }
  WithoutProgramPictures(const WithoutProgramPictures&) = delete;
  WithoutProgramPictures& operator=(const WithoutProgramPictures&) = delete;
};

}  // namespace mt::test
