# The folder libraries in the order of subsystems; a folder may only use the
# libraries listed before it.
kvo_library(host       host)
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
kvo_library(konsole    kaldo_ec2/konsole kaldo_ec2 stahl_ec3 stbnch section material nad dialog printlist kvolib foundation)
