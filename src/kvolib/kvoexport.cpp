/*
 * Writes and reads the objects of an export stream and gives typed access to their values. An
 * object is stored as its head, a word that joins payload kind and text flag, a parameter list,
 * and then text and payload where present, each closed by its end mark. The reader takes the parts
 * in the same order, so the two have to change together. Payloads are handled through a table of
 * functions, of which the parameter payload is the one defined here. The remaining functions find
 * objects in an array and turn their lists into axes or records.
 */
#include "kvolib/kvoexport.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "foundation/memhooks.h"
#include "foundation/quoted.h"
#include "host/env.h"

namespace {

// Indexed by the kSection constants, so the order has to follow them.
constexpr const char *kSectionNames[] = {"#ZOV_??????", "#ZOV_HEADER", "#ZOV_EINWNCHW", "#ZOV_OBJECTS",
                                         "#ZOV_PARAM"};
constexpr const char *kEndOfText = "#ZOV_OBJECT_EOC";
constexpr const char *kEndOfData = "#ZOV_OBJECT_EOD";
// A smaller angle counts as no turn, which keeps the axes exactly as stored.
constexpr double kSmallestTurn = 1e-10;

// ---- The parameter payload ----

void *Create_Param_Payload(KVOExportObject *object) {
    if (!object) return nullptr;
    return KVO_CALLOC(1, sizeof(ExportParamPayload));
}

void Destroy_Param_Payload(void *payload, const ExportPayloadClass *) {
    auto *p = static_cast<ExportParamPayload *>(payload);
    if (!p) return;
    Free_Param_List(&p->list);
    KVO_FREE(p);
}

void *Read_Param_Payload(std::FILE *stream, KVOExportObject *) {
    auto *p = static_cast<ExportParamPayload *>(KVO_CALLOC(1, sizeof(ExportParamPayload)));
    if (!p) return nullptr;
    // Bit 0 of the flags tells whether a list follows. Without it the list stays empty, as the
    // zeroed memory left it.
    if (std::fscanf(stream, " %d", &p->flags) != 1 ||
        ((p->flags & 1) && !Read_Param_List(stream, 0, 0, 0, &p->list, 1))) {
        Destroy_Param_Payload(p, nullptr);
        return nullptr;
    }
    return p;
}

int Write_Param_Payload(std::FILE *stream, const void *payload, const ExportPayloadClass *) {
    const auto *p = static_cast<const ExportParamPayload *>(payload);
    if (!p || std::fprintf(stream, "%d\n", p->flags) < 0) return 0;
    // Mirrors the reader: the list is written only when bit 0 announces it.
    return (p->flags & 1) ? Write_Param_List(stream, &p->list) : 1;
}

constexpr ExportPayloadClass kParamPayloadClass{kExportParamPayloadKind, &Create_Param_Payload,
                                                &Destroy_Param_Payload, &Read_Param_Payload,
                                                &Write_Param_Payload};

// The payload when the object carries the parameter payload, else null.
ExportParamPayload *Param_Payload(const KVOExportObject *object) {
    // Compares the address of the class table, not its kind; the cast below relies on this.
    if (!object || object->payloadClass != &kParamPayloadClass) return nullptr;
    return static_cast<ExportParamPayload *>(object->payload);
}

int Payload_Kind(const KVOExportObject *object) {
    // A payload without a class counts as kind 0, so neither it nor an end mark is written.
    return object->payloadClass ? object->payloadClass->kind : 0;
}

int Match_Key_Adapter(const void *item, const void *key) {
    return Match_Export_Object_Key(static_cast<const KVOExportObject *>(item), static_cast<const int *>(key));
}

} // namespace

const ExportPayloadClass *Get_Export_Param_Payload_Class() { return &kParamPayloadClass; }

// On success an object with the parameter payload owns it and later frees it with KVO_FREE, so a
// payload passed in must come from the matching allocation. If the call fails, a payload passed in
// still belongs to the caller, as it is not attached before the head is set.
KVOExportObject *Create_Export_Object(int type, int id, int aux, const char *name, int payloadKind,
                                      void *payload) {
    auto *object = static_cast<KVOExportObject *>(KVO_CALLOC(1, sizeof(KVOExportObject)));
    if (!object) return nullptr;
    if (!Set_Export_Object_Head(type, id, aux, name, &object->head)) {
        Free_Export_Object(object);
        return nullptr;
    }
    if (payloadKind == kExportParamPayloadKind) {
        object->payloadClass = &kParamPayloadClass;
        object->payload = payload ? payload : kParamPayloadClass.create(object);
        if (!object->payload) {
            Free_Export_Object(object);
            return nullptr;
        }
    } else {
        // Stored without a class: Free_Export_Object does not release such a payload, and the
        // caller keeps charge of it.
        object->payload = payload;
    }
    return object;
}

// Also takes objects that are only partly built, since their unset parts are still zero from the
// allocation. The object itself must come from KVO_CALLOC.
void Free_Export_Object(KVOExportObject *object) {
    if (!object) return;
    if (object->payloadClass && object->payload)
        object->payloadClass->destroy(object->payload, object->payloadClass);
    Free_Export_Object_Head(&object->head);
    Free_Param_List(&object->list);
    Free_Text(object->text);
    KVO_FREE(object);
}

int Set_Export_Object_Text(KVOExportObject *object, const char *text) {
    if (!object) return 0;
    Free_Text(object->text);
    // Cleared at once, so a failed copy below leaves no pointer to released text. As the old text
    // goes first, the new one must not point into it.
    object->text = nullptr;
    // Empty text is stored as null, so the object is later written without the text flag.
    if (!text || !*text) return 1;
    object->text = Dup_Text_Block(text, static_cast<int>(std::strlen(text)));
    return object->text ? 1 : 0;
}

const char *Get_Export_Object_Text(const KVOExportObject *object) { return object ? object->text : nullptr; }

int Write_Export_Object(std::FILE *stream, const KVOExportObject *object) {
    if (!stream || !object) return 0;
    const int kind = Payload_Kind(object);
    if (std::fputc('\n', stream) == EOF || !Write_Export_Object_Head(stream, &object->head)) return 0;
    // One number carries both facts; the reader separates them with the same flag, so a payload
    // kind must not use that bit.
    if (std::fprintf(stream, "%d\n", kind | (object->text ? kExportTextFlag : 0)) < 0) return 0;
    if (!Write_Param_List(stream, &object->list)) return 0;
    if (object->text &&
        (Write_Text_Block(stream, object->text) < 0 || std::fprintf(stream, "%s\n", kEndOfText) < 0))
        return 0;
    if (object->payloadClass && !object->payloadClass->write(stream, object->payload, object->payloadClass))
        return 0;
    // Kind 0 has no end mark, and the reader does not look for one.
    if (kind != 0 && std::fprintf(stream, "\n%s\n", kEndOfData) < 0) return 0;
    return 1;
}

KVOExportObject *Read_Export_Object(std::FILE *stream) {
    if (!stream) return nullptr;
    auto *object = static_cast<KVOExportObject *>(KVO_CALLOC(1, sizeof(KVOExportObject)));
    if (!object) return nullptr;
    int word = 0;
    // If the head or the number cannot be read, word stays 0 and the steps below are skipped
    // through ok.
    bool ok = Read_Export_Object_Head(stream, &object->head) && std::fscanf(stream, " %d", &word) == 1 &&
              Read_Param_List(stream, 0, 0, 0, &object->list, 1);
    const int kind = word & ~kExportTextFlag;
    if (ok && (word & kExportTextFlag)) {
        object->text = Read_Text_Block(stream);
        // Moves past the end mark of the text, so that the payload is read from the right place.
        ok = object->text && Seek_Keyword_Line(stream, kEndOfText, 0);
    }
    if (ok && kind == kExportParamPayloadKind) {
        object->payloadClass = &kParamPayloadClass;
        object->payload = kParamPayloadClass.read(stream, object);
        ok = object->payload != nullptr;
    }
    // An object of an unknown kind is kept without its payload: the search for the end mark skips
    // the data, and the next object can still be read. Written again, it has kind 0.
    if (ok && kind != 0) ok = Seek_Keyword_Line(stream, kEndOfData, 0) != 0;
    if (!ok) {
        Free_Export_Object(object);
        return nullptr;
    }
    return object;
}

KVOExportObject *Create_Export_Header_Object() {
    KVOExportObject *object = Create_Export_Object(2, 1, 0, "KVOExportObject_Header", 0, nullptr);
    if (!object) return nullptr;
    // The stand-in host names no object id and none of the current object's
    // file, base, suffix, program, program-text and version names.
    const int ints[3] = {1, CurOb_Application_Number(), 0};
    const char *texts[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // Makes room for three integers and six texts before they are set; Read_Export_Header_Object
    // asks for the same counts.
    if (!Resize_Param_List(&object->list, 3, 0, 6) ||
        !Set_Param_Values(&object->list, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts,
                          nullptr, 6, nullptr)) {
        Free_Export_Object(object);
        return nullptr;
    }
    return object;
}

int Write_Export_Header_Object(std::FILE *stream, const KVOExportObject *object) {
    if (object) return Write_Export_Object(stream, object);
    // Used only when the caller gives no object; the fresh one is freed here, while a given one
    // stays with the caller.
    KVOExportObject *fresh = Create_Export_Header_Object();
    const int result = fresh ? Write_Export_Object(stream, fresh) : 0;
    Free_Export_Object(fresh);
    return result;
}

KVOExportObject *Read_Export_Header_Object(std::FILE *stream) {
    KVOExportObject *object = Read_Export_Object(stream);
    if (!object) return nullptr;
    // An object of another type is refused. A header is brought to the counts that
    // Create_Export_Header_Object uses, so callers can rely on them.
    if (object->head.type != 2 || !Resize_Param_List(&object->list, 3, 0, 6)) {
        Free_Export_Object(object);
        return nullptr;
    }
    return object;
}

int Write_Export_End_Object(std::FILE *stream, int id) {
    // Static and zeroed, so it has no text, payload or list entries and is written as kind 0. It
    // and its name are not heap memory and must not reach Free_Export_Object.
    static KVOExportObject endObject{};
    static char endName[] = "End_Of_KVOExportBlock";
    endObject.head.type = 1;
    endObject.head.id = id;
    endObject.head.aux = -1;
    endObject.head.name = endName;
    return Write_Export_Object(stream, &endObject);
}

const char *Get_Export_Section_Name(int i) {
    // An index outside the named sections gives the name for unknown ones instead of reading past
    // the array.
    return i >= kSectionHeader && i <= kSectionParam ? kSectionNames[i] : kSectionNames[kSectionUnknown];
}

int Write_Export_Section(std::FILE *stream, int i) {
    if (!stream) return 0;
    return std::fprintf(stream, "\n%s\n", Get_Export_Section_Name(i)) < 0 ? 0 : 1;
}

int Seek_Export_Section(std::FILE *stream, int i, int rewind) {
    return Seek_Keyword_Line(stream, Get_Export_Section_Name(i), rewind);
}

int Match_Export_Object_Key(const KVOExportObject *object, const int key[2]) {
    // The first key field is compared with head.aux, not with head.id, and the second with the
    // type.
    return object && key && key[0] == object->head.aux && key[1] == object->head.type ? 1 : 0;
}

KVOExportObject *Find_Export_Object(int type, int id, const PtrArray *objects) {
    // The key holds the id before the type, the reverse of the parameter order;
    // Match_Export_Object_Key depends on it.
    const int key[2] = {id, type};
    int index = 0;
    return objects
               ? static_cast<KVOExportObject *>(Search_Ptr_Array(objects, key, &Match_Key_Adapter, &index))
               : nullptr;
}

KVOExportObject *Find_KVOExportParam_Obj(const int key[2], const PtrArray *objects) {
    KVOExportObject *object = Find_Export_Object(key[1], key[0], objects);
    if (!object) std::printf("Find_KVOExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return object;
}

int Get_Object_Param_Int(const KVOExportObject *object, int type, int i) {
    // The value comes from the object's own list, not from the payload, yet an object without a
    // payload gives 0.
    return object && object->payload && object->head.type == type ? Get_Param_Int(&object->list, i) : 0;
}

double Get_Object_Param_Double(const KVOExportObject *object, int type, int i) {
    return object && object->payload && object->head.type == type ? Get_Param_Double(&object->list, i) : 0.0;
}

const char *Get_Object_Param_Text(const KVOExportObject *object, int type, int i) {
    return object && object->payload && object->head.type == type ? Get_Param_Text(&object->list, i)
                                                                  : Get_Param_Text(nullptr, 0);
}

int Get_Object_Int_2(const KVOExportObject *object) {
    if (!object || (object->head.type != 3 && object->head.type != 4)) return 0;
    return Get_Param_Int(&object->list, 2);
}

// The result holds an origin in values 0 to 2 and three axes of three components each in values 3
// to 11. Type 3 stores the origin in doubles 1 to 3, the axes in 4 to 12 and an angle in radians
// in 13; type 4 stores all twelve values from double 0 on. Other types keep the default and still
// return 1, while a null object gives the default and 0.
int Get_Object_Axes(const KVOExportObject *object, ExportAxes *axes, int mode, int transpose) {
    if (!axes) return 0;
    // Origin at zero and unit axes.
    constexpr ExportAxes kDefault{{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}};
    *axes = kDefault;
    if (!object) return 0;
    double *v = axes->values;
    const ParamList *list = &object->list;
    if (object->head.type == 3) {
        for (int k = 0; k < 3; ++k)
            v[k] = Get_Param_Double(list, 1 + k);
        const double angle = Get_Param_Double(list, 13);
        const bool turns = std::fabs(angle) > kSmallestTurn;
        const double c = turns ? std::cos(angle) : 1.0, s = turns ? std::sin(angle) : 0.0;
        // Mode 2 ignores the stored axes and returns the turn about the first axis alone. Mode 1
        // applies the turn to the stored axes, and other modes return them unturned.
        if (mode == 2) {
            const double turned[9] = {1, 0, 0, 0, c, s, 0, -s, c};
            std::memcpy(v + 3, turned, sizeof turned);
        } else {
            for (int k = 0; k < 9; ++k)
                v[3 + k] = Get_Param_Double(list, 4 + k);
            if (mode == 1 && turns)
                for (int axis = 0; axis < 3; ++axis) {
                    double *a = v + 3 + 3 * axis;
                    // Both components are copied first, because a[1] is overwritten before a[2] is
                    // computed. A quarter turn takes the axis (0, 1, 0) to (0, 0, 1), the same as
                    // the second axis of mode 2.
                    const double y = a[1], z = a[2];
                    a[1] = c * y - s * z;
                    a[2] = s * y + c * z;
                }
        }
    } else if (object->head.type == 4) {
        for (int k = 0; k < 12; ++k)
            v[k] = Get_Param_Double(list, k);
    }
    if (transpose) {
        // Swaps the three pairs across the diagonal of the axes, which start at v[3]; the origin
        // is not touched.
        std::swap(v[4], v[6]);
        std::swap(v[5], v[9]);
        std::swap(v[8], v[10]);
    }
    return 1;
}

int Get_Object_Payload_Record(const KVOExportObject *object, ExportPayloadRecord *record) {
    if (record) *record = ExportPayloadRecord{};
    if (!object || !object->payload) return 0;
    const ExportParamPayload *p = Param_Payload(object);
    // The record is filled only for type 3 with a list announced by bit 0. In other cases it stays
    // cleared, though the result is 1 as soon as there is a payload.
    if (record && p && object->head.type == 3 && (p->flags & 1)) {
        Get_Param_Values(&p->list, record->ints, nullptr, 5, record->doubles, nullptr, 8, &record->text,
                         nullptr, 1);
        // Lets the caller tell a list without texts by a null pointer.
        if (p->list.textCount < 1) record->text = nullptr;
    }
    return 1;
}

int Set_Object_Payload_Record(KVOExportObject *object, const ExportPayloadRecord *record) {
    ExportParamPayload *p = Param_Payload(object);
    if (!p || object->head.type != 3) return 0;
    static constexpr ExportPayloadRecord kCleared{};
    const ExportPayloadRecord &r = record ? *record : kCleared;
    // Only bit 0 changes, the other flags are kept. A null record clears it and sets the values
    // from kCleared, so the payload is then written without its list.
    if (record)
        p->flags |= 1;
    else
        p->flags &= ~1;
    const char *texts[1] = {r.text};
    return Set_Param_Values(&p->list, r.ints, nullptr, 5, nullptr, r.doubles, nullptr, 8, nullptr, texts,
                            nullptr, 1, nullptr);
}
