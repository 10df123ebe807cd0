# The layering rules: what each layer (game, facades, kit, hosts) may include.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layering.game_includes_only_facades
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/layering/check_layering.py
                 ${CMAKE_SOURCE_DIR})
add_test(NAME layering.checker_catches_planted_breaches
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/layering/check_layering.py
                 --self-test ${CMAKE_SOURCE_DIR})

# The game library and the facades link nothing a host alone needs: no host kit, no threads.
get_target_property(QUORVA_LOGIC_LINKS quorva_logic LINK_LIBRARIES)
get_target_property(QUORVA_PLATFORM_LINKS quorva_platform LINK_LIBRARIES)
add_test(NAME layering.game_library_links_only_the_facades
         COMMAND ${CMAKE_COMMAND} "-DLINKS=${QUORVA_LOGIC_LINKS}|${QUORVA_PLATFORM_LINKS}"
                 -DALLOWED=quorva_platform -P ${CMAKE_SOURCE_DIR}/cmake/check_links.cmake)
