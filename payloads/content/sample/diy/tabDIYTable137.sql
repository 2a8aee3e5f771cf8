CREATE TABLE tabDIYTable137 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F868 varchar(30) NULL,
	F869 nvarchar(100) NULL,
	F870 nvarchar(50) NULL,
	F871 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable137_ID on tabDIYTable137(ID,iOrd)
