#pragma once

// Each data record names its fields once, in a static `Describe(V& v)`:
//
//   v.Field("key", &Record::field);          authored under "key"
//   v.Field("key", &Record::field, "Name");  authored, and raised by effects as "Name"
//   v.Property("Name", &Record::field);      never authored, raised by effects as "Name"
//
// A subclass lists its base's fields first by calling the base's Describe.
// That one list drives the loader (catalogue/AssetTypes.cpp), the copy below
// and the by-name lookup of numbers (WeaponStats::FindNumericProperty).

// Copies the fields a data file sets; the run-time ones of `to` stay as they are.
template <class T>
class AuthoredCopy {
 public:
  AuthoredCopy(const T& from, T& to) : from_(from), to_(to) {}

  template <class C, class F>
  void Field(const char* /*key*/, F C::*field, const char* /*property*/ = nullptr) {
    to_.*field = from_.*field;
  }
  template <class C, class F>
  void Property(const char*, F C::*) {}

 private:
  const T& from_;
  T& to_;
};

template <class T>
void CopyAuthored(const T& from, T& to) {
  AuthoredCopy<T> copy(from, to);
  T::Describe(copy);
}
