# The catalogue lists live in data/*.tsv. At build time each list column
# becomes a generated .inc file of array entries that its lookup source in
# src/catalogues/ includes inside its table (see GenerateCatalogueTable.cmake).
# The generation runs CMake itself in script mode, so it needs no other tool
# and works the same in the Linux and the Windows cross builds.
set(ORVEX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(ORVEX_CATALOGUE_SOURCES "")
set(ORVEX_CATALOGUE_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/GenerateCatalogueTable.cmake)

# orvex_catalogue_table(<data file> <column> <text|number|prefixed> <table name>)
# generates catalogues/<table name>.inc under ORVEX_GENERATED_DIR.
function(orvex_catalogue_table data column kind table)
    set(data_file ${CMAKE_SOURCE_DIR}/data/${data})
    set(output ${ORVEX_GENERATED_DIR}/catalogues/${table}.inc)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -D DATA=${data_file} -D COLUMN=${column} -D KIND=${kind}
                -D OUTPUT=${output} -P ${ORVEX_CATALOGUE_GENERATOR}
        DEPENDS ${data_file} ${ORVEX_CATALOGUE_GENERATOR}
        COMMENT "Generating catalogue table ${table} from data/${data}"
        VERBATIM)
    # Listed among orvex_shared's sources so that the tables exist before the
    # lookup sources that include them compile; they are not compiled alone.
    set(ORVEX_CATALOGUE_SOURCES ${ORVEX_CATALOGUE_SOURCES} ${output} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${ORVEX_GENERATED_DIR}/catalogues)

orvex_catalogue_table(vehicle-model-names-sa.tsv name text vehicle_models_sa)
orvex_catalogue_table(vehicle-model-names-vcs.tsv name text vehicle_models_vcs)
orvex_catalogue_table(ped-model-names-sa.tsv name text ped_models_sa)
orvex_catalogue_table(ped-model-names-vcs.tsv name text ped_models_vcs)
orvex_catalogue_table(handling-names.tsv name text handling_names)
orvex_catalogue_table(weather-names.tsv name text weather_names)
orvex_catalogue_table(car-color-names.tsv name text car_color_names)
orvex_catalogue_table(weapon-type-names.tsv name text weapon_type_names)
orvex_catalogue_table(weapon-state-names.tsv name text weapon_state_names)
orvex_catalogue_table(cutscenes.tsv name text cutscene_names)
orvex_catalogue_table(cutscenes.tsv label text cutscene_labels)
orvex_catalogue_table(animation-names.tsv name prefixed animation_names)
orvex_catalogue_table(object-model-names.tsv name prefixed object_model_names)
orvex_catalogue_table(object-models.tsv model number object_model_ids)
orvex_catalogue_table(mission-titles-sa.tsv title text mission_titles_sa)
orvex_catalogue_table(mission-titles-vcs.tsv title text mission_titles_vcs)
