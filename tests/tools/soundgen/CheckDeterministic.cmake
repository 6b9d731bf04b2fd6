# The same recipe must give the same bytes, so builds are reproducible and a changed file in a
# build always means a changed recipe or generator:
#   cmake -DSOUNDGEN=soundgen -DRECIPES="a.json;b.json" -DWORK_DIR=dir -P CheckDeterministic.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(recipe ${RECIPES})
  get_filename_component(name ${recipe} NAME_WE)
  foreach(run first second)
    execute_process(COMMAND ${SOUNDGEN} ${recipe} ${WORK_DIR}/${name}-${run}.ogg
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${recipe}: the generator failed: ${errors}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name}-first.ogg ${WORK_DIR}/${name}-second.ogg
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${recipe}: two runs wrote different bytes")
  endif()
endforeach()
