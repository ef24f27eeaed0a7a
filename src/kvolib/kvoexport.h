// Exchange objects of the host's exchange library (module kvoexport).
// Components exchange data (deformations and forces of beam cuts,
// coordinate systems, parameter sets) through exchange files divided into
// sections whose control words begin with "#ZOV_". A section holds exchange
// objects: a head and a parameter list (kvolib/kvoparam.h), optionally a
// multi-line text and a payload of a registered payload class. Here they are
// created, written, read, found and freed, and coordinate systems and a
// fixed record are read out of them.
//
// 1 means success, 0 or null failure. A reader releases everything it built
// when an item is malformed; no message is shown except the console line of
// Find_KVOExportParam_Obj.
#pragma once

#include <cstdio>

#include "kvolib/kvoparam.h"
#include "kvolib/ptrarr.h"

inline constexpr int kExportTextFlag = 0x10000000;
inline constexpr int kExportParamPayloadKind = 1;

struct KVOExportObject;

// How a payload is made, read, written and freed.
struct ExportPayloadClass {
    int kind;
    void *(*create)(KVOExportObject *object);
    void (*destroy)(void *payload, const ExportPayloadClass *payloadClass);
    void *(*read)(std::FILE *stream, KVOExportObject *object);
    int (*write)(std::FILE *stream, const void *payload, const ExportPayloadClass *payloadClass);
};

struct KVOExportObject {
    ExportObjectHead head;
    ParamList list;
    const ExportPayloadClass *payloadClass; // null: no class, the payload is not owned
    void *payload;                          // owned through the class
    char *text;                             // owned, multi-line, or null
};

// The payload of kind 1: flags (bit 0: the list is present) and a list.
struct ExportParamPayload {
    int flags;
    ParamList list;
};
const ExportPayloadClass *Get_Export_Param_Payload_Class();

// Origin x, y, z, then the three axis vectors.
struct ExportAxes {
    double values[12];
};

// The record of type-3 objects; text points into the payload's list.
struct ExportPayloadRecord {
    int ints[5];
    double doubles[8];
    const char *text;
};

enum ExportSection { kSectionUnknown = 0, kSectionHeader, kSectionEinwnchw, kSectionObjects, kSectionParam };

KVOExportObject *Create_Export_Object(int type, int id, int aux, const char *name, int payloadKind,
                                      void *payload);
void Free_Export_Object(KVOExportObject *object);
// A copy of the text; an empty or null text leaves none. 0 when the copy fails.
int Set_Export_Object_Text(KVOExportObject *object, const char *text);
const char *Get_Export_Object_Text(const KVOExportObject *object);
int Write_Export_Object(std::FILE *stream, const KVOExportObject *object);
KVOExportObject *Read_Export_Object(std::FILE *stream);

// Type 2, id 1, "KVOExportObject_Header": the ints 1, the application number
// and the object id, and six texts of the current object (null where the
// host gives none).
KVOExportObject *Create_Export_Header_Object();
// A null object writes a fresh header.
int Write_Export_Header_Object(std::FILE *stream, const KVOExportObject *object);
KVOExportObject *Read_Export_Header_Object(std::FILE *stream);
// Type 1, the id, aux -1, "End_Of_KVOExportBlock".
int Write_Export_End_Object(std::FILE *stream, int id);

const char *Get_Export_Section_Name(int i);
int Write_Export_Section(std::FILE *stream, int i);
int Seek_Export_Section(std::FILE *stream, int i, int rewind);

// 1 when key[0] is the object's aux and key[1] its type.
int Match_Export_Object_Key(const KVOExportObject *object, const int key[2]);
// The first object in the array with aux == id and the type.
KVOExportObject *Find_Export_Object(int type, int id, const PtrArray *objects);
// key = (id, type); prints a line to standard output when none is found.
KVOExportObject *Find_KVOExportParam_Obj(const int key[2], const PtrArray *objects);

int Get_Object_Param_Int(const KVOExportObject *object, int type, int i);
double Get_Object_Param_Double(const KVOExportObject *object, int type, int i);
const char *Get_Object_Param_Text(const KVOExportObject *object, int type, int i);
// Int 2 for types 3 and 4, else 0.
int Get_Object_Int_2(const KVOExportObject *object);
// The coordinate system of a type-3 (origin, axes or an angle about the
// first axis by mode) or type-4 object; transpose 1 transposes the axes.
int Get_Object_Axes(const KVOExportObject *object, ExportAxes *axes, int mode, int transpose);
int Get_Object_Payload_Record(const KVOExportObject *object, ExportPayloadRecord *record);
int Set_Object_Payload_Record(KVOExportObject *object, const ExportPayloadRecord *record);
