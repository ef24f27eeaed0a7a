# The folder libraries in the order of subsystems; a folder may only include
# from the libraries it names (and theirs), which kvo_library checks.
# The host stand-in in three: code page 850, paths and the replacement writer;
# the print-list viewer on them; the host API with its property sheets, which
# shows print lists through the viewer.
kvo_library(hostbase   host/base)
kvo_library(hostviewer host/viewer hostbase)
kvo_library(host       host        hostviewer hostbase)
include(${KVO_ROOT}/cmake/host_font.cmake)
kvo_library(foundation foundation host)
kvo_library(kvolib     kvolib     foundation)
kvo_library(printlist  printlist  kvolib foundation)
kvo_library(dialog     dialog     printlist kvolib foundation)
kvo_library(nad        nad        dialog printlist kvolib foundation)
kvo_library(material   material   nad dialog printlist foundation)
kvo_library(section    section    material foundation cminpack::cminpack)
kvo_library(stbnch     stbnch     section material foundation)
kvo_library(stahl_ec3  stahl_ec3  printlist foundation)
kvo_library(kaldo_ec2  kaldo_ec2  stahl_ec3 stbnch section material nad dialog printlist kvolib foundation)
# The corbel program in four layers; kald_127.cpp, the program's main, links the top.
kvo_library(konsole_model  kaldo_ec2/konsole/model  kaldo_ec2)
kvo_library(konsole_engine kaldo_ec2/konsole/engine konsole_model kaldo_ec2)
kvo_library(konsole_report kaldo_ec2/konsole/report konsole_engine konsole_model kaldo_ec2)
kvo_library(konsole_dialog kaldo_ec2/konsole/dialog konsole_report konsole_engine konsole_model kaldo_ec2)
