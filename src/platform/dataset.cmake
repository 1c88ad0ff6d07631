# The data access layer: queries held in memory, their fields, data sources and data-aware controls.
target_sources(tarvix_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BusyCursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColumnStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Connection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataField.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Dataset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DatasetTableModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DatePopup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DBComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DBDateEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DBGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DBLineEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DBMemo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldDataLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FirebirdClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocateKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqlParams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpdateSQL.cpp
)
