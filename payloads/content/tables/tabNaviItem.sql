CREATE TABLE tabNaviItem (
	NaviItemID int NOT NULL PRIMARY KEY,
	NaviID int NOT NULL,
	sCaption nvarchar(50) NOT NULL,
	iObjType int NOT NULL DEFAULT 0,
	ObjID int NOT NULL DEFAULT 0,
	iLeft int NOT NULL DEFAULT 0,
	iTop int NOT NULL DEFAULT 0,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabNaviItem_Navi ON tabNaviItem(NaviID, iOrd)
