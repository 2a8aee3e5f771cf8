CREATE TABLE tabDIYTable133 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F852 nvarchar(100) NULL,
	F853 float NULL,
	F854 int NULL,
	F855 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable133_ID on tabDIYTable133(ID,iOrd)
