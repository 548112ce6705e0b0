# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Runs one scenario file; when a NAME.out file sits beside it, the runner's whole output must
# equal it.
execute_process(COMMAND ${RUNNER} ${SCENARIO} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenario failed with status ${status}")
endif()
string(REGEX REPLACE "\\.scn$" ".out" golden ${SCENARIO})
if(EXISTS ${golden})
  file(READ ${golden} want)
  if(NOT out STREQUAL want)
    file(WRITE ${OUTDIR}/${NAME}.actual "${out}")
    message(FATAL_ERROR "output differs from ${golden}; see ${OUTDIR}/${NAME}.actual")
  endif()
endif()
