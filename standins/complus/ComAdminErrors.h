/*
 * Defines the errors that the catalog objects throw, each an HRESULT paired with its text.
 * TAutomationObject::Invoke catches them and picks the answer by the code's facility, so the
 * choice of code also decides whether the caller sees the text.
 */
#pragma once
// The COM+ catalog's errors that the stand-in answers with, each with the catalog's code and
// text.

#include "standins/common/AutomationObject.h"

#include <winerror.h>

// An unknown property name, an index outside the collection.
inline const EAutomationError comInvalidArgument{E_INVALIDARG, u"The parameter is incorrect."};
// The code is in the dispatch facility, so Invoke returns it directly and this text does not reach
// EXCEPINFO.
inline const EAutomationError comWrongType{DISP_E_TYPEMISMATCH, u"Type mismatch."};
inline const EAutomationError comOutOfRange{COMADMIN_E_PROPERTY_OVERFLOW,
                                            u"The property value is too large"};
// Raised on a put to a property that is read-only or write-once.
inline const EAutomationError comNotWritable{E_ACCESSDENIED, u"Access is denied."};
inline const EAutomationError comWrongAccount{
    COMADMIN_E_USERPASSWDNOTVALID, u"The identity or password set on the application is not valid"};
inline const EAutomationError comNoApplication{COMADMIN_E_OBJECT_DOES_NOT_EXIST,
                                               u"The specified object does not exist"};
inline const EAutomationError comNoFile{COMADMIN_E_COMPFILE_DOESNOTEXIST,
                                        u"The component file does not exist"};
inline const EAutomationError comNotALibrary{COMADMIN_E_COMPFILE_LOADDLLFAIL,
                                             u"The DLL could not be loaded"};
inline const EAutomationError comNoComponents{
    COMADMIN_E_COMPFILE_NOTINSTALLABLE,
    u"The file does not contain components or component information"};
inline const EAutomationError comAlreadyInstalled{COMADMIN_E_ALREADYINSTALLED,
                                                  u"The object is already registered"};
