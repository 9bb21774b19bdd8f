#pragma once
// Reading and writing the family's XML files, plain or enciphered. A file is plain when "?XML" (any letter
// case) stands in its first 11 bytes (up to the first zero byte); otherwise it is deciphered with Blowfish and,
// when that gives no XML, with CAST-128. This application writes Blowfish; the members of the clients vakNUV,
// vakPLIM_WOB and vakKORVANT write CAST-128. Streams are byte strings here.
//
// Every key argument equal to UseApplicationKey stands for the application's own key. Keys never appear in a
// message. Saving enciphered with a key too short for the cipher (an empty one included) is refused. Files are
// written through a temporary file renamed over the target, so a failed save leaves the previous file intact.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.Exceptions.h"
#include "XJ.KeyTable.h"

namespace plat {
class XmlDocument;
}   // namespace plat

// Three NUL characters.
inline const std::string UseApplicationKey(3, '\0');

// What these routines need of the family application object: its key, its client, and the keys of the other
// clients it serves. The application object registers itself at start-up (non-owning; nullptr detaches).
// Without one, the application's key is empty and the client is vakPLIM_TIV.
class IXJEncryptionKeySource {
public:
    virtual ~IXJEncryptionKeySource() = default;
    virtual std::string EncryptionKey() const = 0;
    virtual TVeltaApplicationClient Client() const = 0;
    virtual bool IsClientSupported(TVeltaApplicationClient client) const = 0;
    virtual std::string GetEncryptionKey(TVeltaApplicationClient client) const = 0;
};
void SetEncryptionKeySource(const IXJEncryptionKeySource* source);
const IXJEncryptionKeySource* GetEncryptionKeySource();

// The application's key in place of UseApplicationKey; any other key unchanged.
std::string ResolveEncryptionKey(const std::string& key);
// The form that the application's client writes: etKAL1 (CAST-128) or etKAL4 (Blowfish).
TVeltaEncryptType ClientEncryptType(TVeltaApplicationClient client);

// The probe. A file is read sharing reading and writing, so a locked file can be probed; EFOpenError when it
// cannot be opened.
bool IsFileEncrypted(const std::string& fileName);
bool IsStreamEncrypted(std::string_view stream);

// How many first bytes of a file IsDocumentStart takes: two cipher blocks, and one more that tells whether the
// file goes on.
inline constexpr std::size_t DocumentStartBytes = 17;
// False when a file that begins with head (its first DocumentStartBytes bytes, or the whole of a shorter file)
// holds no document that the loading routines read with any of keys: neither its bytes as they stand nor its
// first blocks deciphered in each form the reader tries with those keys start an XML text (a UTF-16 mark, or
// blanks after an optional UTF-8 mark, then "<" opening a tag). Only those first blocks are deciphered, so a
// file of another kind is told at once, whatever its size. Without keys no file starts one.
bool IsDocumentStart(std::string_view head, std::span<const std::string> keys);

// The forms in which a file's first bytes start a document with one key. Own: etNone when its bytes as they
// stand start one, etKAL4 / etKAL1 when its first blocks deciphered with the key in Blowfish / CAST-128 do;
// SecondClient: the cipher forms that start one with the second client's key, which the reader tries after
// the key's own (see DecryptStreamToString). A form left out gives no document with that key, so a read
// deciphers the file whole in the forms held only; with none the key reads nothing of the file.
struct TXJStartedForms {
    TVeltaEncryptTypes Own;
    TVeltaEncryptTypes SecondClient;
    bool Any() const { return !Own.Empty() || !SecondClient.Empty(); }
};
// Every form: what a read tries without a look at the file's first bytes.
inline const TXJStartedForms AllStartedForms{{etNone, etKAL1, etKAL4}, {etKAL1, etKAL4}};
// For each of keys in order, the forms in which a file that begins with head (as for IsDocumentStart) starts a
// document.
std::vector<TXJStartedForms> DocumentStartForms(std::string_view head, std::span<const std::string> keys);

// Loading. A wrong key or a damaged file gives bytes that the parser rejects: EXmlError. The out document is
// replaced only when loading succeeds.
void LoadEncryptedXMLFile(const std::string& fileName, const std::string& key, std::shared_ptr<plat::XmlDocument>& doc);
void LoadEncryptedXMLStream(std::string_view stream, const std::string& key, std::shared_ptr<plat::XmlDocument>& doc);
// The same, deciphering in the bytes' own memory: they are used up (a large document is not held twice).
void LoadEncryptedXMLStream(std::string&& stream, const std::string& key, std::shared_ptr<plat::XmlDocument>& doc);
void LoadEncryptedXMLInto(const std::string& fileName, plat::XmlDocument& doc, const std::string& key);
void DecryptFileToString(const std::string& fileName, const std::string& key, std::string& text);
void DecryptStreamToString(std::string_view stream, const std::string& key, std::string& text);
// The bytes become the text DecryptStreamToString gives for them.
void DecryptStreamInPlace(std::string& bytes, const std::string& key);
// The same reads in the reader's order, but in the given forms only (DocumentStartForms): a form left out
// counts as one that gives no document (it is not deciphered).
void LoadEncryptedXMLStream(std::string_view stream, const std::string& key, const TXJStartedForms& forms,
                            std::shared_ptr<plat::XmlDocument>& doc);
void LoadEncryptedXMLStream(std::string&& stream, const std::string& key, const TXJStartedForms& forms,
                            std::shared_ptr<plat::XmlDocument>& doc);
void DecryptStreamToString(std::string_view stream, const std::string& key, const TXJStartedForms& forms,
                           std::string& text);
void DecryptStreamInPlace(std::string& bytes, const std::string& key, const TXJStartedForms& forms);
// Each form that a read deciphers a file whole in, told as it starts, for a test that counts them (nullptr:
// none told). A form is told only once the file's last blocks have checked in it (the Blowfish padding, or a
// CAST-128 end that can end a document): a damaged file that they refuse is deciphered whole in no form.
using TXJDecipherWatch = void (*)(TVeltaEncryptType form);
void SetDecipherWatch(TXJDecipherWatch watch);

// Saving in the form of the application's client.
void SaveEncryptedXMLFile(const std::string& fileName, const plat::XmlDocument& doc, const std::string& key);
void SaveEncryptedXMLStream(std::string& stream, const plat::XmlDocument& doc, const std::string& key);
// Saving into a file that this process holds, or will hold (LockedFiles): the name stays locked for the whole
// save and is held afterwards. EXJFileLockedError when another holder has the file, EXJFileReadOnlyError when
// it is read-only; the file on disk is then unchanged.
void SaveEncryptedXMLFileHeld(const std::string& fileName, const plat::XmlDocument& doc, const std::string& key);
// Saving in a given form. An unknown type raises "SaveToStream - Invalid Type" (the stream is left empty, the
// file untouched). A file held by a lock (of this process or another) is not replaced: EFCreateError; nor is a
// read-only one: EXJFileReadOnlyError.
void SaveXMLFileAs(const std::string& fileName, const plat::XmlDocument& doc, TVeltaEncryptType type,
                   const std::string& key);
void SaveXMLStreamAs(std::string& stream, const plat::XmlDocument& doc, TVeltaEncryptType type, const std::string& key);

// A save of a document file that failed; Cause() is the error that stopped it (a refused key, a read-only or
// locked file, the disk's refusal).
class EXJSaveError : public plat::EFCreateError {
public:
    using EFCreateError::EFCreateError;
};

// The message of a save that raised E: "Impossible d'enregister le fichier." and the real cause, that is the
// text of E's causes when it holds one (E's own message otherwise); the advice on disk space and rights only
// where the disk refused (not for a missing key, a read-only or a locked file).
std::string SaveFailedMessage(const plat::Exception& E);
