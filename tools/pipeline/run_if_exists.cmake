# cmake -DSCRIPT=... -DPYTHON=... -DOUT=... -P run_if_exists.cmake
# Runs `PYTHON SCRIPT --out OUT` when SCRIPT exists; fails the build when the script fails.
if(EXISTS "${SCRIPT}")
  execute_process(COMMAND "${PYTHON}" "${SCRIPT}" --out "${OUT}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "[assets] ${SCRIPT} failed (${rc})")
  endif()
else()
  message(STATUS "[assets] ${SCRIPT} not present yet: no audio built")
endif()
