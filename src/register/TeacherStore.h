#pragma once

#include <QString>

class Store;

// The teacher details' writes (table ögretmenler). A function of the store and values: no dialog; a
// failure is thrown (StoreError); it runs inside the caller's transaction.
namespace TeacherStore {

struct Details {
    QString ogretmen;
    QString gorev;
    QString brans;
    QString durum;
    QString gorevyeri;
    QString kursgorevyeri;
};

// Writes the details into the teacher's first record (the name compared as the store compares), or
// adds a record when there is none; true when it added one.
bool saveDetails(Store& store, const Details& details);

}  // namespace TeacherStore
