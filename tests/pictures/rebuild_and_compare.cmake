# Rebuilds every picture from its sources into OUTPUT and fails unless each
# file equals the committed one byte for byte.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${PICTURE_MAKER}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "picture_maker failed: ${result}")
endif()
foreach(name bildtafel.bmp schlangenbild.bmp fenstersymbol.ico gorbel.png)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND changed ${name})
  endif()
endforeach()
if(changed)
  message(FATAL_ERROR "Rebuilt pictures differ from the committed ones: ${changed} (run the 'pictures' target)")
endif()
