CREATE TABLE tabDataSrcOther (
	SrcID int NOT NULL PRIMARY KEY,
	sName nvarchar(100) NOT NULL,
	iSrcType int NOT NULL DEFAULT 0,
	sServer nvarchar(100) NULL,
	sDatabase nvarchar(100) NULL,
	sUser nvarchar(50) NULL,
	sPasswordEnc varchar(200) NULL,
	sDesc nvarchar(200) NULL
)
