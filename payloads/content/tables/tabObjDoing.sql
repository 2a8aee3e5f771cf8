CREATE TABLE tabObjDoing (
	ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
	iObjType int NOT NULL,
	ObjID int NOT NULL,
	OperID int NOT NULL,
	sMachine nvarchar(50) NULL,
	dBegin datetime NOT NULL
)

CREATE INDEX I_tabObjDoing_Obj ON tabObjDoing(iObjType, ObjID)
