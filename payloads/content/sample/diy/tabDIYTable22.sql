CREATE TABLE tabDIYTable22 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F228 nvarchar(100) NULL,
	F229 nvarchar(20) NULL,
	F230 nvarchar(50) NULL,
	F231 varchar(20) NULL,
	F232 varchar(100) NULL,
	F233 datetime NULL
)

Create CLUSTERED Index tabDIYTable22_ID on tabDIYTable22(ID,iOrd)
