cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and checks that a Linux desktop finds the game there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/Gorbel share/applications/gorbel.desktop share/icons/hicolor/32x32/apps/gorbel.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/gorbel.desktop" entry)
foreach(line "Name=Gorbel raten" "Exec=Gorbel" "Icon=gorbel")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()
