CREATE TABLE tabQXEdit (
	QXID int NOT NULL PRIMARY KEY,
	bEditOthers char(1) NOT NULL DEFAULT '0',
	bEditFinished char(1) NOT NULL DEFAULT '0',
	bDeleteOthers char(1) NOT NULL DEFAULT '0',
	iEditDays int NOT NULL DEFAULT 0
)
