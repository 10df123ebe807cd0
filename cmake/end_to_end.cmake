# End-to-end checks: one ctest per named check of a script, so that each reports on its own with
# its own time.
#
#   quorva_end_to_end_checks(PREFIX COMMAND <program and arguments> LABEL <label>
#                            CHECKS <names> [SERIAL <names>] [PROPERTIES <test properties>])
#
# registers PREFIX.NAME running `<command> --check NAME` for every name, the SERIAL ones alone
# (they measure time, which the load of other tests would disturb), and PREFIX.registered, which
# fails when the script has a check that is not listed here or a listed name is not a check.
# PROPERTIES are set on every check (a fixture they need, a resource they take in turns).
function(quorva_end_to_end_checks prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "COMMAND;CHECKS;SERIAL;PROPERTIES")
  foreach(name IN LISTS arg_CHECKS arg_SERIAL)
    add_test(NAME ${prefix}.${name} COMMAND ${arg_COMMAND} --check ${name})
    set_tests_properties(${prefix}.${name} PROPERTIES TIMEOUT 120 LABELS "${arg_LABEL}"
                                                      ${arg_PROPERTIES})
  endforeach()
  foreach(name IN LISTS arg_SERIAL)
    set_tests_properties(${prefix}.${name} PROPERTIES RUN_SERIAL TRUE)
  endforeach()
  set(all ${arg_CHECKS} ${arg_SERIAL})
  list(JOIN all "," names)
  add_test(NAME ${prefix}.registered COMMAND ${arg_COMMAND} --registered ${names})
  # Unlabelled: it starts no front end, so the quick preset runs it too.
  set_tests_properties(${prefix}.registered PROPERTIES TIMEOUT 60)
endfunction()

# The tone reader those checks share, against recordings it makes itself.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME tone_reader.self_test
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/checks/tone_reader_self_test.py)
set_tests_properties(tone_reader.self_test PROPERTIES TIMEOUT 60)
