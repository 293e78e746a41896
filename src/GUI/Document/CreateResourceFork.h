#pragma once
// Makes sure a file has a resource fork: an empty one is made, with the file's own creator and
// type, when the fork cannot be opened. The Resource Manager's failure to make one is thrown.

class MFileSpec;

void CreateResourceFork(const MFileSpec& file);
