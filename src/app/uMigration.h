#pragma once
// The databases of the user files folder: taking in what a new version of the program drops there.

namespace vz::app {

// Runs while the main window is created, before anything opens a database. Makes sure the
// user database folder exists and gives the user a copy of each of the program's empty
// databases (Osoblyva.mdb, JurFact.mdb, Reference.mdb) that the user does not have yet, so the
// user's registers never land in the program folder. Adopting dropped-in .mdx databases
// belongs here as well.
void HandleDropIns();

} // namespace vz::app
