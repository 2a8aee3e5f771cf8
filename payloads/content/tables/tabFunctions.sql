CREATE TABLE tabFunctions (
	CatID int NOT NULL,
	FuncName nvarchar(200) NOT NULL,
	FuncSQL varchar(130) NULL,
	sDesc nvarchar(400) NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabFunctions_Cat ON tabFunctions(CatID, iOrd)
