# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Runs a fuzz target.
#   MODE=replay: every seed and every file under REGRESSIONS, once each.
#   MODE=fuzz:   fuzzes a fresh copy of CORPUS in WORK for at most SECONDS seconds and RUNS inputs.
# Either mode fails when the target crashes, breaks one of its rules or spends more than TIMEOUT
# seconds on one input. MAX_LEN: the longest input the fuzzing tries (8192 bytes unless given).
foreach(v FUZZER CORPUS REGRESSIONS DICT MODE WORK TIMEOUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run_fuzz.cmake: ${v} is not set")
  endif()
endforeach()
if(NOT EXISTS ${FUZZER})
  message(FATAL_ERROR "no fuzz target at ${FUZZER}: build the fuzz tree first (make test-fuzz)")
endif()

if(NOT DEFINED MAX_LEN)
  set(MAX_LEN 8192)
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)

if(MODE STREQUAL "replay")
  file(GLOB seeds ${CORPUS}/*)
  file(GLOB regressions ${REGRESSIONS}/*)
  list(FILTER regressions EXCLUDE REGEX "\\.md$")
  list(LENGTH seeds nseeds)
  list(LENGTH regressions nregressions)
  message(STATUS "replaying ${nseeds} seeds and ${nregressions} regressions")
  if(nseeds EQUAL 0)
    message(FATAL_ERROR "no seeds in ${CORPUS}")
  endif()
  set(failed "")
  # One run per file, so one crash does not hide the others.
  foreach(f ${seeds} ${regressions})
    execute_process(COMMAND ${FUZZER} -timeout=${TIMEOUT} -artifact_prefix=${WORK}/artifacts/ ${f}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message("${out}")
      list(APPEND failed ${f})
    endif()
  endforeach()
  if(failed)
    string(REPLACE ";" "\n  " failed "${failed}")
    get_filename_component(target ${FUZZER} NAME)
    message(FATAL_ERROR "${target} fails on:\n  ${failed}")
  endif()
elseif(MODE STREQUAL "fuzz")
  file(GLOB seeds ${CORPUS}/*)
  file(COPY ${seeds} DESTINATION ${WORK}/corpus)
  execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -runs=${RUNS} -max_len=${MAX_LEN} -timeout=${TIMEOUT}
            -dict=${DICT} -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/
            ${WORK}/corpus
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(GLOB found ${WORK}/artifacts/*)
    string(REPLACE ";" "\n  " found "${found}")
    message(FATAL_ERROR "the fuzzer found a failing input (exit ${rc}):\n  ${found}\n"
            "Copy it into ${REGRESSIONS}/ so the replay test keeps it.")
  endif()
else()
  message(FATAL_ERROR "run_fuzz.cmake: MODE is replay or fuzz")
endif()
