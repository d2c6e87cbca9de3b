# SPDX-License-Identifier: MIT
# Writes lib_ver.cpp with SOURCE_DATE_EPOCH set and checks the stamp's date:
# fixed by the epoch, printed in UTC, in date(1)'s C-locale form.
#   cmake -DWRITER=<write_lib_ver.cmake> -DOUTPUT=<file> -P check_lib_ver.cmake
set(ENV{SOURCE_DATE_EPOCH} 1043258841)
execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${OUTPUT} -DVERSION_TEXT=v -DSYSTEM_VERSION=s
                        -P ${WRITER} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the writer failed")
endif()
file(READ ${OUTPUT} text)
if(NOT text MATCHES "\"compiled Wed Jan 22 18:07:21 UTC 2003 by [^ \"]+ on [^ \"]+\"")
  message(FATAL_ERROR "unexpected stamp in:\n${text}")
endif()
set(ENV{SOURCE_DATE_EPOCH} 0)
execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${OUTPUT} -DVERSION_TEXT=v -DSYSTEM_VERSION=s
                        -P ${WRITER})
file(READ ${OUTPUT} text)
if(NOT text MATCHES "\"compiled Thu Jan  1 00:00:00 UTC 1970 by ")
  message(FATAL_ERROR "day of month not space-padded in:\n${text}")
endif()


# The version: " (plus local changes)" only from the top of a git work tree
# whose tracked files differ from its commit.
function(check_version source expected what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${OUTPUT} -DVERSION_TEXT=1.1 -DSYSTEM_VERSION=s
                          "-DSOURCE_DIR=${source}" "-DGIT=${git}" -P ${WRITER}
                  RESULT_VARIABLE status)
  file(READ ${OUTPUT} text)
  if(NOT status EQUAL 0 OR NOT text MATCHES "libquelbin_ver_string = \"${expected}\";")
    message(FATAL_ERROR "${what}: expected \"${expected}\" in:\n${text}")
  endif()
endfunction()
find_program(git git)
get_filename_component(scratch ${OUTPUT} DIRECTORY)
set(tree ${scratch}/lib_ver_tree)
file(REMOVE_RECURSE ${tree})
file(MAKE_DIRECTORY ${tree})
file(WRITE ${tree}/source.c "int x;\n")
# A tree of its own without git, though it may lie inside another work tree
# (this build's): the number alone.
check_version(${tree} "1.1" "a tree without git")
if(NOT git)
  message(STATUS "build stamp: ok (git not found: the versions of a work tree not checked)")
  return()
endif()
set(git_unset "${git}")
set(git "")
check_version(${tree} "1.1" "a build without git")
set(git "${git_unset}")
# The scratch repository reads no configuration of the user's or the system's.
file(WRITE ${scratch}/lib_ver_gitconfig "")
set(ENV{GIT_CONFIG_GLOBAL} ${scratch}/lib_ver_gitconfig)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
foreach(step "init -q" "add source.c"
             "-c user.name=t -c user.email=t@t -c commit.gpgsign=false commit -q -m c")
  separate_arguments(arguments UNIX_COMMAND "${step}")
  execute_process(COMMAND ${git} -C ${tree} ${arguments} RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ${step} failed in ${tree}")
  endif()
endforeach()
check_version(${tree} "1.1" "a clean checkout")
file(WRITE ${tree}/untracked.c "int y;\n")
check_version(${tree} "1.1" "a file git does not track")
file(MAKE_DIRECTORY ${tree}/sub)
check_version(${tree}/sub "1.1" "a folder below the top of the work tree")
file(WRITE ${tree}/source.c "int x = 1;\n")
check_version(${tree} "1.1 \\(plus local changes\\)" "a changed file")
execute_process(COMMAND ${git} -C ${tree} add source.c)
check_version(${tree} "1.1 \\(plus local changes\\)" "a change in the index")
file(REMOVE_RECURSE ${tree} ${scratch}/lib_ver_gitconfig)
message(STATUS "build stamp and version: ok")
