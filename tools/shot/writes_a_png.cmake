# Runs mervolina-shot with ARGS (a ;-list) into OUT and fails unless a fresh
# PNG stands there afterwards: an earlier run's file must not pass for it.
#   cmake -DSHOT=... -DOUT=... "-DARGS=--window;speed" -P writes_a_png.cmake
file(REMOVE "${OUT}")
execute_process(COMMAND "${SHOT}" ${ARGS} --out "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "mervolina-shot ended with ${result}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "mervolina-shot wrote no ${OUT}")
endif()
file(READ "${OUT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG (it begins ${signature})")
endif()
