CREATE TABLE tabQX2 (
	QXID int NOT NULL PRIMARY KEY,
	iRange int NOT NULL DEFAULT 0,
	sDeptIDs varchar(500) NULL,
	sCondition nvarchar(1000) NULL
)
