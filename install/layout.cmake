# Where an installed program lies. Under the prefix /usr the game goes into
# /usr/games, where Debian keeps games; under any other prefix into its bin
# folder. The libraries and the delivered player lists go into
# share/games/mervolina-terna, which the program finds from its executable's
# folder (MERVOLINA_DATA_FROM_EXECUTABLE, compiled in), so any prefix given
# to `cmake --install --prefix` works.
include(GNUInstallDirs)
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
  set(MERVOLINA_GAMES_DIR games)
  set(games_full ${CMAKE_INSTALL_PREFIX}/games)
else()
  set(MERVOLINA_GAMES_DIR ${CMAKE_INSTALL_BINDIR})
  set(games_full ${CMAKE_INSTALL_FULL_BINDIR})
endif()
set(MERVOLINA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/mervolina-terna)
file(RELATIVE_PATH MERVOLINA_DATA_FROM_EXECUTABLE ${games_full} ${CMAKE_INSTALL_FULL_DATADIR}/games/mervolina-terna)
