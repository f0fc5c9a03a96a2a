# Fails when a language's translation file lacks a text of the game or holds
# one unfinished, naming each. Each file is first brought up to date with the
# texts of the code and the layout (in a copy; the file stays as it is), as
# the target update_translations would.
#   cmake -DLUPDATE=... -DLCONVERT=... -DSOURCES=<src folder> -DLANGUAGES=<lang folder>
#         -DORIGINAL=de -DWORK=<scratch folder> -P CheckTranslations.cmake
file(GLOB translations ${LANGUAGES}/*/folianto.ts)
if(NOT translations)
  message(FATAL_ERROR "no translation files in ${LANGUAGES}")
endif()
file(MAKE_DIRECTORY ${WORK})
set(faults "")
foreach(ts IN LISTS translations)
  get_filename_component(folder ${ts} DIRECTORY)
  get_filename_component(code ${folder} NAME)
  set(copy ${WORK}/${code}.ts)
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language ${ORIGINAL}
                          ${SOURCES} -ts ${copy}
                  RESULT_VARIABLE updated ERROR_VARIABLE said)
  if(NOT updated EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}: ${said}")
  endif()
  execute_process(COMMAND ${LCONVERT} -no-finished -no-obsolete ${copy}
                  OUTPUT_VARIABLE unfinished RESULT_VARIABLE converted)
  if(NOT converted EQUAL 0)
    message(FATAL_ERROR "lconvert failed on ${copy}")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>" sources "${unfinished}")
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "</?source>" "" text "${source}")
    string(APPEND faults "\n  lang/${code}/folianto.ts: not translated: \"${text}\"")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Unfinished translations (mend them in Qt Linguist or the file itself; "
                      "cmake --build <build> --target update_translations brings in new texts):${faults}")
endif()
message(STATUS "Every text of the game is translated in ${translations}")
