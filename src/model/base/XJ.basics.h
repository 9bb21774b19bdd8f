#pragma once
// The roots of every object of the simulation model: the version record, the model object with its
// name tags, the object held in a list, the owning list of model objects and the list of such lists.
//
// Construction runs in two steps: the constructor, then AfterConstruction, which XJCreate calls once the
// most derived object exists. Defaults that depend on overridden setters are set there, so the subclass's
// version is the one that runs. A title left empty reads as the class name, whether or not the object was
// made through XJCreate.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class TXJvarList;
class TXJObjectListList;

// The class name of a model class as written in the dumps ("TXJObject"), from the run-time type.
std::string XJClassNameOf(const std::type_info& type);

// Creates an object and runs its second construction step.
template <class T, class... A>
std::unique_ptr<T> XJCreate(A&&... args)
{
    auto obj = std::make_unique<T>(std::forward<A>(args)...);
    obj->AfterConstruction();
    return obj;
}

// Version of a model class.
class TXJClassVersion {
public:
    TXJClassVersion() = default;
    virtual ~TXJClassVersion() = default;

    // Copies the five fields of Source; an absent source is ignored.
    virtual void Assign(const TXJClassVersion* Source);
    // "3:1.2" with an identifier, "1.2" without (ID 0).
    virtual std::string GetVersion() const;

    const std::string& Date() const { return FDate; }
    void SetDate(const std::string& v) { FDate = v; }
    std::int32_t ID() const { return FID; }
    void SetID(std::int32_t v) { FID = v; }
    std::int32_t Major() const { return FMajor; }
    void SetMajor(std::int32_t v) { FMajor = v; }
    std::int32_t Minor() const { return FMinor; }
    void SetMinor(std::int32_t v) { FMinor = v; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }

private:
    std::string FDate;
    std::int32_t FID = 0;
    std::int32_t FMajor = 0;
    std::int32_t FMinor = 0;
    std::string FName;
};

// The root of the model objects.
class TXJObject0 {
public:
    explicit TXJObject0(const std::string& cTitle = std::string());
    virtual ~TXJObject0();
    TXJObject0(const TXJObject0&) = delete;
    TXJObject0& operator=(const TXJObject0&) = delete;

    // Second construction step (XJCreate): the title becomes the class name when none was given.
    virtual void AfterConstruction();
    virtual std::string ClassName() const { return XJClassNameOf(typeid(*this)); }

    TXJClassVersion& Version() const { return *FVersion; }
    // The title given, or the class name when none was (or an empty one was set).
    std::string ObjectTitle() const { return FObjectTitle.empty() ? ClassName() : FObjectTitle; }
    void SetObjectTitle(const std::string& v) { FObjectTitle = v; }

    bool Enabled() const { return GetEnabled(); }
    virtual bool GetEnabled() const;
    virtual void SetEnabled(bool Value);

    // The object's node in an inspection dump. The base opens a node named after the class and closes it.
    virtual void Vlist(TXJvarList& sl);
    // Vlist, then one level closed.
    void Vlist(TXJvarList& sl, bool decLev);
    // Writes the object's share of the engine input; nothing here.
    virtual void Execute();

private:
    std::unique_ptr<TXJClassVersion> FVersion;
    std::string FObjectTitle;
    bool FEnabled = true;
};

// A model object with name tags: Tag0 is the prefix, Tag the prefix with "_", TagLogic its lower case.
class TXJObject : public TXJObject0 {
public:
    TXJObject();
    // Titled with the class name.
    explicit TXJObject(const std::string& cTag0);
    TXJObject(const std::string& cObjectTitle, const std::string& cTag0);

    void InitTags(const std::string& cTag0, bool LogicTag = true);

    std::string Tag() const { return GetTag(); }
    void SetTag(const std::string& v) { FTag = v; }
    std::string Tag0() const { return GetTag0(); }
    void SetTag0(const std::string& v) { FTag0 = v; }
    std::string TagLogic() const { return GetTagLogic(); }
    void SetTagLogic(const std::string& v) { FTagLogic = v; }

    virtual std::string GetTag() const { return FTag; }
    virtual std::string GetTag0() const { return FTag0; }
    virtual std::string GetTagLogic() const { return FTagLogic; }

    using TXJObject0::Vlist;
    // The common head of a model object's dump; the level stays open and sorting on for the caller.
    void Vlist(TXJvarList& sl, const std::string& cName);
    void Vlist(TXJvarList& sl, const char* cName) { Vlist(sl, std::string(cName)); }

private:
    std::string FTag0;
    std::string FTagLogic;
    std::string FTag;
};

class TXJObjectList;

// A model object held in a list, with a reference number.
//
// The number has one storage, FrefNo, here. By default RefNo is the object's index in its owner list, from
// 0 (-1 once the object is no longer in it), and the stored number only for an object without a list. A
// class that numbers its objects its own way (building spaces, HVAC systems, plant equipment, heat pumps)
// calls NumberOwnWay in its constructor: from then on RefNo is the stored number whatever list holds the
// object, and the class writes it with SetRefNo; it keeps no number field of its own.
class TXJObjectOfList : public TXJObject {
public:
    // cList: the list that holds the object (not owned, may be absent).
    explicit TXJObjectOfList(TXJObjectList* cList = nullptr);

    TXJObjectList* List() const { return FList; }
    std::int32_t RefNo() const { return GetRefNo(); }
    // Writes the stored number; it is what RefNo reads without a list, or always under own numbering.
    void SetRefNo(std::int32_t v) { FrefNo = v; }
    // The stored number under own numbering; otherwise the index in the owner list (-1 when not in it), or
    // the stored number without a list.
    virtual std::int32_t GetRefNo() const;
    // True once the class has switched to its own numbering.
    bool NumbersOwnWay() const { return FOwnNumbering; }

    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // Switches to own numbering and stores the first number (the class's default: 0, 1 or -1).
    void NumberOwnWay(std::int32_t Initial)
    {
        FOwnNumbering = true;
        FrefNo = Initial;
    }
    // The stored number, whatever the numbering.
    std::int32_t StoredRefNo() const { return FrefNo; }

    TXJObjectList* FList = nullptr;

private:
    std::int32_t FrefNo = 0;
    bool FOwnNumbering = false;
};

// A list of model objects that frees them when it owns them (the default). Index errors raise EListError.
template <class T>
class TXJOwningList {
public:
    explicit TXJOwningList(bool ownsObjects = true) : FOwnsObjects(ownsObjects) {}
    virtual ~TXJOwningList() { ClearItems(); }
    TXJOwningList(const TXJOwningList&) = delete;
    TXJOwningList& operator=(const TXJOwningList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    T* Get(int index) const { return FItems[CheckIndex(index)]; }
    // Counts the changes other than appends at the end (inserts before it, deletes, moves, clears): totals of
    // the first entries stay valid while it does not move.
    std::uint64_t Reshapes() const { return FReshapes; }

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool v) { FOwnsObjects = v; }

    // An owning list takes the object; a list that does not own its objects refuses it.
    int Add(std::unique_ptr<T> item)
    {
        CheckOwning(true);
        FItems.push_back(item.get());
        item.release();
        return Count() - 1;
    }
    void Insert(int index, std::unique_ptr<T> item)
    {
        CheckOwning(true);
        if (index < 0 || index > Count()) RaiseIndex(index);
        if (index < Count()) ++FReshapes;
        FItems.insert(FItems.begin() + index, item.get());
        item.release();
    }
    // A reference to an object owned elsewhere, for lists that do not own their objects.
    int AddRef(T* item)
    {
        CheckOwning(false);
        FItems.push_back(item);
        return Count() - 1;
    }
    void InsertRef(int index, T* item)
    {
        CheckOwning(false);
        if (index < 0 || index > Count()) RaiseIndex(index);
        if (index < Count()) ++FReshapes;
        FItems.insert(FItems.begin() + index, item);
    }
    // Removes the entry, freeing the object when the list owns it.
    void Delete(int index)
    {
        T* item = FItems[CheckIndex(index)];
        ++FReshapes;
        FItems.erase(FItems.begin() + index);
        if (FOwnsObjects) delete item;
    }
    // Removes the first entry of the object; its former index, or -1.
    int Remove(const T* item)
    {
        const int i = IndexOf(item);
        if (i >= 0) Delete(i);
        return i;
    }
    // Takes the object out of an owning list without freeing it.
    std::unique_ptr<T> Extract(int index)
    {
        CheckOwning(true);
        T* item = FItems[CheckIndex(index)];
        ++FReshapes;
        FItems.erase(FItems.begin() + index);
        return std::unique_ptr<T>(item);
    }
    int IndexOf(const T* item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (FItems[i] == item) return i;
        return -1;
    }
    void Exchange(int i, int j)
    {
        std::swap(FItems[CheckIndex(i)], FItems[CheckIndex(j)]);
        ++FReshapes;
    }
    void Move(int from, int to)
    {
        T* item = FItems[CheckIndex(from)];
        CheckIndex(to);
        ++FReshapes;
        FItems.erase(FItems.begin() + from);
        FItems.insert(FItems.begin() + to, item);
    }
    virtual void Clear() { ClearItems(); }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    std::size_t CheckIndex(int index) const
    {
        if (index < 0 || index >= Count()) RaiseIndex(index);
        return static_cast<std::size_t>(index);
    }

private:
    // Frees from the last object to the first.
    void ClearItems()
    {
        if (!FItems.empty()) ++FReshapes;
        while (!FItems.empty()) {
            T* item = FItems.back();
            FItems.pop_back();
            if (FOwnsObjects) delete item;
        }
    }
    void CheckOwning(bool owning) const;
    [[noreturn]] static void RaiseIndex(int index);

    std::vector<T*> FItems;
    bool FOwnsObjects;
    std::uint64_t FReshapes = 0;
};

[[noreturn]] void XJRaiseListIndexError(int index);
[[noreturn]] void XJRaiseListOwnershipError(bool owning);

template <class T>
void TXJOwningList<T>::CheckOwning(bool owning) const
{
    if (FOwnsObjects != owning) XJRaiseListOwnershipError(owning);
}

template <class T>
void TXJOwningList<T>::RaiseIndex(int index)
{
    XJRaiseListIndexError(index);
}

// An owning list of model objects, with tags, a title and a reference number.
class TXJObjectList : public TXJOwningList<TXJObject0> {
public:
    // The main constructor; the title becomes the class name when empty (AfterConstruction).
    TXJObjectList(const std::string& cObjectTitle, const std::string& cTag0, TXJObjectListList* cList);
    TXJObjectList();
    explicit TXJObjectList(const std::string& cTag0);
    TXJObjectList(const std::string& cObjectTitle, const std::string& cTag0);
    explicit TXJObjectList(TXJObjectListList* cList);
    // The list titled cTitle, without tag and owner.
    static std::unique_ptr<TXJObjectList> CreateTitle(const std::string& cTitle);
    ~TXJObjectList() override;

    virtual void AfterConstruction();
    virtual std::string ClassName() const { return XJClassNameOf(typeid(*this)); }

    // Tag0 := cTag0; Tag its text with "_"; TagLogic its lower case without "_".
    void InitTags(const std::string& cTag0);

    TXJClassVersion& Version() const { return *FVersion; }
    // The title given, or the class name when none was.
    std::string ObjectTitle() const { return FObjectTitle.empty() ? ClassName() : FObjectTitle; }
    void SetObjectTitle(const std::string& v) { FObjectTitle = v; }
    TXJObjectListList* List() const { return FList; }

    std::string Tag() const { return GetTag(); }
    void SetTag(const std::string& v) { FTag = v; }
    std::string Tag0() const { return GetTag0(); }
    void SetTag0(const std::string& v) { FTag0 = v; }
    std::string TagLogic() const { return GetTagLogic(); }
    void SetTagLogic(const std::string& v) { FTagLogic = v; }
    std::int32_t RefNo() const { return GetRefNo(); }
    void SetRefNo(std::int32_t v) { FRefNo = v; }
    bool Enabled() { return GetEnabled(); }
    int NbActives() const { return GetNbActives(); }

    TXJObject0* Items(int Index) const { return GetItem(Index); }
    virtual TXJObject0* GetItem(int Index) const;
    virtual std::string GetTag() const { return FTag; }
    virtual std::string GetTag0() const { return FTag0; }
    virtual std::string GetTagLogic() const { return FTagLogic; }
    virtual int GetNbActives() const;
    // At least one object enabled; the answer is stored, so SetEnabled lasts until the next read.
    virtual bool GetEnabled();
    virtual std::int32_t GetRefNo() const;
    virtual void SetEnabled(bool Value);
    virtual void Execute();
    virtual void Vlist(TXJvarList& sl);

protected:
    // The list's node and title, then each enabled item's variables; the caller closes the node, after a
    // total of its own where it has one.
    void VlistItems(TXJvarList& sl);

private:
    std::string FObjectTitle;
    std::string FTag0;
    std::string FTagLogic;
    std::string FTag;
    std::unique_ptr<TXJClassVersion> FVersion;
    std::int32_t FRefNo = 0;
    TXJObjectListList* FList = nullptr;
    bool FEnabled = true;
};

// A list whose objects are all of class T: Items gives them typed, FirstThat finds one. Base is the list
// class extended (TXJObjectList, or a list of a base class of T).
template <class T, class Base = TXJObjectList>
class TXJTypedList : public Base {
public:
    using Base::Base;

    T* Items(int i) const { return static_cast<T*>(this->Get(i)); }
    // The first object, from position 0, that Passes accepts; none otherwise.
    template <class F>
    T* FirstThat(F Passes) const
    {
        for (int i = 0; i < this->Count(); ++i)
            if (T* item = Items(i); Passes(*item)) return item;
        return nullptr;
    }
};

// An owning list of model-object lists.
class TXJObjectListList : public TXJOwningList<TXJObjectList> {
public:
    explicit TXJObjectListList(const std::string& cTitle = std::string());

    virtual void AfterConstruction();
    virtual std::string ClassName() const { return XJClassNameOf(typeid(*this)); }

    // The title given, or the class name when none was.
    std::string ObjectTitle() const { return FObjectTitle.empty() ? ClassName() : FObjectTitle; }
    void SetObjectTitle(const std::string& v) { FObjectTitle = v; }
    int NbActives() const { return GetNbActives(); }
    bool Enabled() const { return GetEnabled(); }

    TXJObjectList* Items(int Index) const { return GetItem(Index); }
    virtual TXJObjectList* GetItem(int Index) const;
    virtual void Vlist(TXJvarList& sl);
    virtual void Execute();
    virtual int GetNbActives() const;
    virtual bool GetEnabled() const;

private:
    std::string FObjectTitle;
};

// Compass sector of an azimuth in degrees: 0 to 15 over 0 to 360 (excluded), 16 for exactly 360.
std::int64_t AzimuthSector(double azimuth);
