# Checks one generated sound with sox, an independent decoder:
#   cmake -DSOX=sox -DAUDIO_FILE=x.ogg -DMIN_SECONDS=a -DMAX_SECONDS=b -DLOOPS=ON|OFF -DWORK_DIR=dir -P CheckAudioFile.cmake
# It must exist and decode; be mono; last between MIN_SECONDS and MAX_SECONDS; keep its peaks
# below full scale (no clipping); carry no DC offset; and not be silent. A loop must also join:
# its last and first quarter second are about as loud, and the step across the seam is no larger
# than the steps inside the tune.

function(fail message)
  message(FATAL_ERROR "${AUDIO_FILE}: ${message}")
endfunction()

# The value of one line of `sox ... -n stat`, e.g. "Maximum amplitude:     0.812".
function(stat_value stats label out)
  if(NOT stats MATCHES "${label}:[ \t]*([-0-9.e]+)")
    fail("sox stat printed no \"${label}\"")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

function(sox_stat out)
  execute_process(COMMAND ${SOX} ${ARGN} -n stat RESULT_VARIABLE result ERROR_VARIABLE stats OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    fail("sox could not decode it: ${stats}")
  endif()
  set(${out} "${stats}" PARENT_SCOPE)
endfunction()

# CMake compares decimals but only multiplies integers: "0.120249" -> 120249.
function(to_millionths value out)
  if(NOT value MATCHES "^([0-9]+)\\.([0-9]*)$")
    fail("cannot read the level ${value}")
  endif()
  string(SUBSTRING "${CMAKE_MATCH_2}000000" 0 6 fraction)
  math(EXPR millionths "${CMAKE_MATCH_1} * 1000000 + 1${fraction} - 1000000")
  set(${out} ${millionths} PARENT_SCOPE)
endfunction()

function(check_range what value min max)
  if(value LESS min OR value GREATER max)
    fail("${what} is ${value}, expected ${min} to ${max}")
  endif()
endfunction()

if(NOT SOX)
  message(FATAL_ERROR "sox is not installed (packages.txt lists it); it is needed to check the generated audio")
endif()
if(NOT EXISTS ${AUDIO_FILE})
  fail("missing: the build did not generate it")
endif()

execute_process(COMMAND ${SOX} --i -c ${AUDIO_FILE} OUTPUT_VARIABLE channels OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT channels EQUAL 1)
  fail("has ${channels} channels, expected mono")
endif()

sox_stat(stats ${AUDIO_FILE})
stat_value("${stats}" "Length \\(seconds\\)" seconds)
stat_value("${stats}" "Maximum amplitude" maximum)
stat_value("${stats}" "Minimum amplitude" minimum)
stat_value("${stats}" "Mean    amplitude" mean)
stat_value("${stats}" "RMS     amplitude" rms)
stat_value("${stats}" "Maximum delta" delta)

check_range("its length in seconds" ${seconds} ${MIN_SECONDS} ${MAX_SECONDS})
check_range("its highest sample" ${maximum} 0 0.98)
check_range("its lowest sample" ${minimum} -0.98 0)
check_range("its mean (DC offset)" ${mean} -0.01 0.01)
check_range("its RMS level" ${rms} 0.01 0.5)

if(LOOPS)
  file(MAKE_DIRECTORY ${WORK_DIR})
  # sox trims from the end with a position written as -time.
  execute_process(COMMAND ${SOX} ${AUDIO_FILE} ${WORK_DIR}/end.wav trim -0.25 RESULT_VARIABLE r1)
  execute_process(COMMAND ${SOX} ${AUDIO_FILE} ${WORK_DIR}/start.wav trim 0 0.25 RESULT_VARIABLE r2)
  execute_process(COMMAND ${SOX} ${AUDIO_FILE} ${WORK_DIR}/seam-end.wav trim -0.002 RESULT_VARIABLE r3)
  execute_process(COMMAND ${SOX} ${AUDIO_FILE} ${WORK_DIR}/seam-start.wav trim 0 0.002 RESULT_VARIABLE r4)
  if(NOT (r1 EQUAL 0 AND r2 EQUAL 0 AND r3 EQUAL 0 AND r4 EQUAL 0))
    fail("sox could not cut its ends")
  endif()
  sox_stat(end_stats ${WORK_DIR}/end.wav)
  sox_stat(start_stats ${WORK_DIR}/start.wav)
  stat_value("${end_stats}" "RMS     amplitude" end_rms)
  stat_value("${start_stats}" "RMS     amplitude" start_rms)
  if(end_rms LESS 0.003 OR start_rms LESS 0.003)
    fail("goes quiet at a loop end (RMS ${end_rms} at the end, ${start_rms} at the start)")
  endif()
  to_millionths(${end_rms} end_level)
  to_millionths(${start_rms} start_level)
  math(EXPR end_limit "${end_level} * 6")
  math(EXPR start_limit "${start_level} * 6")
  if(start_level GREATER end_limit OR end_level GREATER start_limit)
    fail("its loop jumps in loudness: RMS ${end_rms} over the last 0.25 s, ${start_rms} over the first")
  endif()
  sox_stat(seam_stats ${WORK_DIR}/seam-end.wav ${WORK_DIR}/seam-start.wav)
  stat_value("${seam_stats}" "Maximum delta" seam_delta)
  if(seam_delta GREATER delta)
    fail("clicks where the loop joins: a step of ${seam_delta} across the seam, at most ${delta} inside")
  endif()
endif()
