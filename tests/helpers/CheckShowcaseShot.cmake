# Renders the showcase frame under a virtual display and checks that the PNG was written and has
# the frame's size: the shaders built, the context worked and every pass ran.
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1920x1080x24" ${SHOWCASE} --screenshot ${SHOT} --at 1.0
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "render_showcase failed (${rc})")
endif()
file(READ ${SHOT} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000078000000438")
  message(FATAL_ERROR "the screenshot is not 1920 x 1080: ${header}")
endif()
