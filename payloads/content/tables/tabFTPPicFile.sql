CREATE TABLE tabFTPPicFile (
	PicID int NOT NULL PRIMARY KEY,
	sFileName nvarchar(200) NOT NULL,
	imgData image NULL,
	iSize int NOT NULL DEFAULT 0,
	OperID int NULL,
	dUpload datetime NULL
)
